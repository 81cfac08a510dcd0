; The formula of logmap.par's views.

LogCount { ; counts that rise through a view of corners=0/320/-240/0 in
           ; reading order, by one every p1 pixels
  z = real(pixel) * 319 / 320 - imag(pixel) * 239 / 240 * 320:
  z = z - p1,
  real(z) > 0
}
