// An orbit as a program of real operations, each one that POV-Ray's
// functions have: what a formula means once the view's constants are known,
// and what the include file writes out.
#ifndef VINTAREX_FORMULA_ORBIT_H_
#define VINTAREX_FORMULA_ORBIT_H_

#include <vector>

/// A real operation.
enum class Op {
  kConstant,  // value
  kInput,     // input: 0 and 1 the pixel's point, 2 and up the state
  kAdd,
  kSub,
  kMul,
  kDiv,
  kNeg,
  kSelect,   // a < 0 ? b : c; c when a is not a number
  kSelect4,  // a < 0 ? b : a == 0 ? c : d; d when a is not a number
  kSin,
  kCos,
  kSinh,
  kCosh,
  kExp,
  kLn,
  kSqrt,
  kAtan2,  // atan2(a, b): the angle of the point (b, a)
  kFloor,
  kCeil,
  kTrunc,  // toward 0
  kAbs,
};

/// The number of operands of an operation.
int operand_count(Op op);

/// One operation; its operands are earlier nodes.
struct Node {
  Op op = Op::kConstant;
  double value = 0;  // kConstant
  int input = 0;     // kInput
  int args[4] = {-1, -1, -1, -1};
};

/// The first count whose z Fractint's periodicity check compares with a
/// value the orbit held: an orbit that settles before it goes on.
constexpr int kFirstComparedCount = 257;

/// The inputs of the pixel's point; the state's values follow them.
constexpr int kPointX = 0;
constexpr int kPointY = 1;
constexpr int kFirstState = 2;

/// An orbit: the state it starts in, how one iteration changes it, and
/// when it stops. Every field but `nodes` holds a node's index.
struct Orbit {
  std::vector<Node> nodes;
  // Each state value before the first iteration, and after an iteration,
  // from the state before it (input kFirstState + i for value i).
  std::vector<int> start;
  std::vector<int> next;
  // After an iteration: 1 while the orbit goes on, 0 when it stops there
  // (an escape, counted with that iteration's number), and the orbit value
  // z = final_x + i final_y that colours a stop.
  int proceed = 0;
  int final_x = 0, final_y = 0;
  // -1, or the node whose value is counted for a stop in place of the
  // iteration's number (Newton's basins colour by the root reached), from
  // which the colouring goes on as from a count.
  int stop_count = -1;
  // 1 when the orbit stops before its first iteration, counted 1 with
  // z = start_x + i start_y; else 0. From the point alone.
  int start_escape = 0;
  int start_x = 0, start_y = 0;
  // Where the start ends with a step, the z it stepped from (a Julia set's
  // first step under Fractint's general loop); else -1.
  int start_from_x = -1, start_from_y = -1;
  // What the colouring adds (fractint/orbit_colouring.h); -1 and empty
  // where it adds nothing. After an iteration that stops: 1 where the
  // point is inside, coloured by inside_index (the raw index of the inside
  // mode, from the values after the iteration), 0 where it escaped, and 1
  // where the stop is the periodicity check's (`caught`); an orbit that
  // runs to maxiter takes end_inside_index, of the state its next
  // iteration starts from. The start's own, from the point alone.
  int stops_inside = -1, inside_index = -1, caught = -1;
  int end_inside_index = -1;
  int start_stops_inside = -1, start_inside_index = -1;
  // The values an escape's colour reads besides its count and z, as the
  // colour rule lists them (escape_values_read): at an iteration's stop,
  // and at the start's.
  std::vector<int> escape_values, start_escape_values;
  // The state values the colouring adds after the orbit's own, which a
  // period check does not compare.
  int colouring_state = 0;
  // Above 0: the orbit written out also stops as inside when z comes back
  // within this distance, in each coordinate, of a value it held, as
  // Fractint's periodicity check stops it; fine enough that no colour off
  // the boundary of the set changes. 0 for no such check; run_orbit()
  // makes none.
  double period_tolerance = 0;
};

#endif  // VINTAREX_FORMULA_ORBIT_H_
