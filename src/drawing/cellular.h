// One-dimensional totalistic cellular automata: each row of the screen is a
// generation of cells, one cell per pixel.
#ifndef VINTAREX_DRAWING_CELLULAR_H_
#define VINTAREX_DRAWING_CELLULAR_H_

#include <cstdint>
#include <optional>
#include <string>

#include "base/error.h"
#include "drawing/fractint_random.h"
#include "drawing/index_picture.h"

/// The automaton's parameters, params= 1 to 4.
struct CellularParams {
  double start_row = 11;        // the digits of the first generation; 0 or -1
                                // random
  double rule = 3311100320.0;   // the digits of the rule; 0 random
  double kind = 41;             // 10 k + r: k states, neighbourhood radius r
  double first_generation = 0;  // the generation the top row shows
};

/// How the automaton is drawn.
struct CellularRun {
  CellularParams params;
  // Random cells (and a random rule when params.rule is 0): params.start_row
  // asks for them, and so does an entry with rseed=.
  bool random = false;
  RandomState random_state;
};

/// Whether a run is random: a start row of 0 or -1, or a seed given.
bool cellular_is_random(const CellularParams& params, bool seeded);

/// The error of a kind, rule or start row Fractint refuses; nothing when it
/// draws them.
std::optional<Error> check_cellular(const CellularRun& run);

/// The automaton on a screen of width x height, generation by generation,
/// or the error of a kind, rule or start row Fractint refuses.
Result<IndexPicture> draw_cellular(CellularRun run, int width, int height);

#endif  // VINTAREX_DRAWING_CELLULAR_H_
