; The formulas of colouring.par's views.

MandelZero { ; the Mandelbrot set from z = 0: one step before type=mandel
  z = 0, c = pixel:
  z = sqr(z) + c,
  |z| <= 4
}

JuliaSet { ; the Julia set of p1, from the pixel
  z = pixel, c = p1:
  z = sqr(z) + c,
  |z| <= 4
}
