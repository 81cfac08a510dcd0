; Formulas for tools/render_speed.sh.

Mandel { ; the Mandelbrot set, as the pattern draws it
  z = pixel:
  z = z*z + pixel,
  |z| < 4
}

Burning_Ship { ; the Burning Ship: z squared from the quadrant of its
               ; absolute values
  z = pixel:
  z = abs(real(z)) - flip(abs(imag(z)))
  z = z*z + pixel + p1,
  |z| < 4
}
