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
