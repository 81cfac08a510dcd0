; Formulas of views.par, each a kind of formula Fractint runs.

Perpendicular { ; abs() of the imaginary part alone, kept in a variable
  z = c = pixel:
  x = real(z), y = abs(imag(z))
  z = sqr(x - flip(y)) + c + p1,
  |z| < 4
}

CubicAbs { ; abs() of a complex value: of both parts of the cube
  z = c = pixel:
  z = abs(z*z*z) + c,
  |z| < 4
}

InvertCubic { ; the Mandelbrot or the Julia set of 1/(z^3 + c), by ismand
  if (ismand)
    z = 0, c = pixel
  else
    z = pixel, c = p1
  endif
  :
  z = 1 / (z*z*z + c)
  |z| <= p2
}

Goblet (XAXIS) { ; c moves with z at every step
  c = z = pixel:
  z = z * z + c
  c = (1 - flip(real(c))) * imag(c) / 3 + z
  |z| <= 4
}

Tiles { ; the Mandelbrot set in tiles: asin(sin()) folds the plane, p2
        ; sets the size of a tile and their number, or leaves the defaults
  if (real(p2) > 0)
    size = real(p2)
  else
    size = 0.25
  endif
  if (imag(p2) > 0)
    n = imag(p2)
  else
    n = 4
  endif
  w = n * pi / 2
  x = asin(sin(w * real(pixel))), y = asin(sin(w * imag(pixel)))
  z = c = (x + flip(y)) * size + p1:
  z = z*z + c
  |z| <= 4
}

Rings (XAXIS) { ; the Mandelbrot set started again, larger, at the steps of
                ; p1
  c = z = first = pixel
  limit = 16, n = 0 :
  if (n == real(p1))
    z = c = 2 * first
  elseif (n == imag(p1))
    z = c = 4 * first
  endif
  z = z*z + c
  n = n + 1
  |z| <= limit
}
