// The real dentist scene as the content holds it.
#include "dentist_fixture.h"

namespace dentist_test {
namespace {

using DentistSceneTest = DentistWorld;

TEST_F(DentistSceneTest, LoadsWithoutContentErrors) {
  ASSERT_TRUE(LoadDentist());
  World().RunFrames(3);
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
  EXPECT_TRUE(InLobby());
  EXPECT_FALSE(InTreatment());
}

}  // namespace
}  // namespace dentist_test
