"""The family of an entry, from its Fractint type, for the survey's summary.

formula      type=formula
escape-time  every other type Fractint draws pixel by pixel from an orbit
lyapunov     type=lyapunov
orbits       an escape-time type with passes=o: every orbit plotted
drawn        the types Fractint draws point by point on a 2-D screen
3-D          the types Fractint shows in 3-D (stereo pairs, depth images)
"""

FAMILIES = ["formula", "escape-time", "lyapunov", "orbits", "drawn", "3-D"]

THREE_D = {
    "icons3d", "lorenz3d", "lorenz3d1", "lorenz3d3", "lorenz3d4", "rossler3d",
    "pickover", "kamtorus3d", "ifs3d", "julibrot",
}

DRAWN = {
    "icons", "cellular", "bifurcation", "biflambda", "bif+sinpi", "bif=sinpi",
    "bifstewart", "bifmay", "chip", "quadruptwo", "threeply", "hopalong",
    "gingerbreadman", "henon", "martin", "lorenz", "latoocarfian", "kamtorus",
    "ifs", "julia_inverse", "ant", "plasma", "mandelcloud", "dynamic",
    "popcorn", "lsystem", "diffusion",
}


def family(fractal_type, passes):
    t = (fractal_type or "").lower()
    if t == "lyapunov":
        return "lyapunov"
    if t in THREE_D:
        return "3-D"
    if t in DRAWN:
        return "drawn"
    if (passes or "").lower().startswith("o"):
        return "orbits"
    if t == "formula":
        return "formula"
    return "escape-time"
