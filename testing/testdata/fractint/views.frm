Tilt(XAXIS) { ; declared symmetric, but the start is not
  z = pixel + (0, 0.4) :
  z = z*z + pixel
  |z| <= 4
}

TiltY(YAXIS) {
  z = pixel + (0.4, 0) :
  z = z*z + pixel
  |z| <= 4
}

TiltO(ORIGIN) {
  z = pixel + (0.4, 0.2) :
  z = z*z + pixel
  |z| <= 4
}

TiltXY(XYAXIS) {
  z = pixel + (0.4, 0.2) :
  z = z*z + pixel
  |z| <= 4
}

TiltNP(XAXIS_NOPARM) {
  z = pixel + (0, 0.4) + p1 :
  z = z*z + pixel
  |z| <= 4
}

SinPi(PI_SYM) { ; odd, but not periodic
  z = pixel :
  z = (1.1, 0.3)*sin(z) + 0.03*pixel
  |z| <= 50
}
Checks { ; two pictures on the squares of a checkerboard of pixels
  if (whitesq)
    z = c = pixel
  else
    z = c = 0.5 / (pixel + 1.5)
  endif
  :
  z = z*z + c
  |z| < 4
}

Thirds { ; three pictures, on the pixels of each third diagonal
  k = real(scrnpix) + imag(scrnpix) + real(scrnmax) - imag(scrnmax)
  r = k - 3*trunc(k/real(3)), z = pixel, c = pixel + r*(0.2, 0.1) :
  z = z*z + c
  |z| < 4
}

Spot { ; the least count, 1, only within, on a spot
  z = c = pixel
  if (|pixel - (-1.2, 0.3)| < 0.0004)
    z = c = (3, 0)
  endif
  :
  z = z*z + c
  |z| <= 4
}

Jumps { ; sines of large arguments, whose cosh and sinh overflow
  z = pixel, zp = 0 :
  t = z
  z = sin(z) - zp
  zp = (0.005, 0.00005)/t
  |zp| <= 4 && |z| <= 1e32
}
