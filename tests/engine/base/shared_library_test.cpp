#include "engine/base/shared_library.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(SharedLibrary, FindsFunctionsAndNamesWhatIsMissing) {
  const SharedLibrary math("libm.so.6");
  double (*cosine)(double) = nullptr;
  math.Find(cosine, "cos");
  EXPECT_EQ(cosine(0), 1.0);

  try {
    math.Find(cosine, "no_such_function");
    FAIL() << "found a function that is not there";
  } catch (const MissingLibrary& missing) {
    EXPECT_NE(std::string(missing.what()).find("no_such_function"), std::string::npos);
  }
  try {
    const SharedLibrary absent("libquorvel-absent.so.0");
    FAIL() << "opened a library that is not there";
  } catch (const MissingLibrary& missing) {
    EXPECT_NE(std::string(missing.what()).find("libquorvel-absent.so.0"), std::string::npos);
  }
}

}  // namespace
}  // namespace quorvel
