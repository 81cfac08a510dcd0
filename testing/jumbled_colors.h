// Colours for render tests in which a colour one index off shows.
#ifndef VINTAREX_TESTING_JUMBLED_COLORS_H_
#define VINTAREX_TESTING_JUMBLED_COLORS_H_

#include <string>

/// 256 colours of Fractint's encoded alphabet (what follows colors=) that
/// jump about from one index to the next.
std::string jumbled_colors();

#endif  // VINTAREX_TESTING_JUMBLED_COLORS_H_
