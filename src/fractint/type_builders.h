// The builders of the escape-time types whose formula texts depend on the
// entry's values: each works out its type's texts (and may change the
// values, as Fractint does).
#ifndef VINTAREX_FRACTINT_TYPE_BUILDERS_H_
#define VINTAREX_FRACTINT_TYPE_BUILDERS_H_

#include "fractint/type_row.h"

/// The smallest normal float, below which some types stop a division.
#define FLOAT_MIN "1.1754943508222875e-38"

namespace builders {

TypeText julia(TypeValues& v);
TypeText mandelfn(TypeValues& v);
TypeText lambdafn(TypeValues& v);
TypeText phoenix_real(TypeValues& v);
TypeText mandphoenix(TypeValues& v);
TypeText phoenixcplx(TypeValues& v);
TypeText mandphoenixclx(TypeValues& v);
TypeText zpower(TypeValues& v);
TypeText zzpower(TypeValues& v);
TypeText marksmandel(TypeValues& v);
TypeText marksjulia(TypeValues& v);
TypeText newton_count(TypeValues& v);
TypeText newtbasin(TypeValues& v);
TypeText complexnewton(TypeValues& v);
TypeText complexbasin(TypeValues& v);
TypeText halley(TypeValues& v);
TypeText unity(TypeValues& v);
TypeText volterra_lotka(TypeValues& v);
TypeText escher_julia(TypeValues& v);
TypeText circle(TypeValues& v);
TypeText popcornjul(TypeValues& v);
TypeText frothybasin(TypeValues& v);

}  // namespace builders

#endif  // VINTAREX_FRACTINT_TYPE_BUILDERS_H_
