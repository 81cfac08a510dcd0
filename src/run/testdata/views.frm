; Formulas of the test views.

comment {
  Ship is the burning ship; Spin shows if blocks and the fn slots.
}

Ship { ; the burning ship, moved by p1
  z = c = pixel:
  z = abs(real(z)) - flip(abs(imag(z)))
  z = z*z + c + p1,
  |z| < 4
}

Spin (XAXIS) {
  z = pixel, n = 0 :
  IF (n < 3)
    z = fn1(z) + pixel
  ELSE
    z = z*z + pixel
  ENDIF
  n = n + 1
  |z| <= 4
}
