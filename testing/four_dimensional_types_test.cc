// The quaternion and hypercomplex types, and the developer's test type, of
// the type table against pictures Fractint's descendant drew of entries of
// ours at 320x240, one pixel at a time (passes=1), whole picture against
// whole picture.
#include <gtest/gtest.h>

#include <string>

#include "fractint_picture.h"
#include "sandbox.h"

TEST(TypePictures, TheTablesFourDimensionalAndTestTypesDrawAsFractint) {
  struct Case {
    const char* picture;
    const char* items;
    double least;  // the share of pixels that must agree
  } cases[] = {
      {"quat", "type=quat corners=-2/1/-1.2/1.2 params=0/0/0.2/0.1 maxiter=255",
       1},
      {"quatjul",
       "type=quatjul corners=-1.6/1.6/-1.2/1.2 params=-0.2/0.6/0.1/0/0.3/0.2",
       1},
      // cos's last bits differ from the descendant's: 4 pixels of the
      // picture, at the edge of a band.
      {"hypercomplex",
       "type=hypercomplex corners=-2/2/-1.5/1.5 function=cos "
       "params=0/0/0.1/0.1",
       0.9999},
      {"hypercomplexj",
       "type=hypercomplexj corners=-2/2/-1.5/1.5 function=exp "
       "params=0.3/0.2/0/0/0.1/0.1",
       1},
      {"test", "type=test corners=-2/1/-1.2/1.2 params=0.2/-0.1 maxiter=300",
       1},
      // The test type escapes at 4 whatever the bailout.
      {"test_bailout", "type=test corners=-2/1/-1.2/1.2 bailout=16", 1},
      {"test_inside", "type=test corners=-2/1/-1.2/1.2 inside=77 maxiter=100",
       1},
  };
  for (const Case& c : cases) {
    std::optional<IndexPicture> drawn = parse_pgm(read_file(source_path(
        std::string("src/fractint/testdata/") + c.picture + ".pgm")));
    ASSERT_TRUE(drawn) << c.picture;
    Result<IndexPicture> ours =
        fractint_picture(c.items, drawn->width, drawn->height);
    ASSERT_TRUE(ours.ok()) << c.picture << ": " << ours.error().message;
    EXPECT_GE(index_agreement(ours.value(), *drawn), c.least) << c.picture;
  }
}
