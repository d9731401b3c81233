// libodentra.so as another program meets it.

#include "platform/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/native_images.h"
#include "support/outside_tools.h"

namespace odentra {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST(SharedLibrary, OffersTheThreeFamiliesWithoutAGuiLibrary) {
    const auto library = SharedLibrary::Load(ODENTRA_LIBRARY);
    // The entry points are looked up by their plain names, so one exported under a mangled C++
    // name would not be found. None is called: void() merely gives Find a type whose pointer can
    // be compared with null.
    for (const char* name :
         {"V5Files_IsOldBelvixFile", "V5Files_IsFMSFile", "V5Files_ReadQZImageInformation",
          "V5Files_ReadImage", "V5Files_ReadBasicPreviewInformation", "nReadImageType",
          "nReadToothNumbers", "nReadImage", "nReadQZImageInformation", "nReadImageSOPUID",
          "nWriteImage", "nReadBasicPreviewInformation"}) {
        EXPECT_NE(library.Find<void()>(name), nullptr) << name;
    }
    // The class methods are exported under mangled names, so nm has to demangle them. The opening
    // bracket in the pattern below ends the name, so that a longer name with the same beginning
    // does not match.
    const std::string symbols =
        test::RunTool("nm --dynamic --demangle --defined-only '" ODENTRA_LIBRARY "'");
    for (const std::string name : {"FirstDerivation", "Curvature", "Statistic", "Shape",
                                   "CharacteristicPointForLUT", "SignVariation"}) {
        EXPECT_THAT(symbols, HasSubstr("CImgStatistic::Calculate" + name + "("));
    }
    // ldd also lists indirect dependencies, so a GUI library pulled in by another library fails
    // this too.
    EXPECT_THAT(test::RunTool("ldd '" ODENTRA_LIBRARY "'"),
                Not(ContainsRegex("Qt6Gui|Qt6Widgets|libX11")));
}

TEST(SharedLibrary, ReadsAFile) {
    test::NativeImage written = test::MakeNativeImage(ImageType::Panoramic);
    ASSERT_EQ(written.Write(), NativeStatus::Ok);

    const auto library = SharedLibrary::Load(ODENTRA_LIBRARY);
    ASSERT_TRUE(library);
    CHeaderPano header;
    header.imageType = ImageType::Panoramic;
    header.state = ImageState::Full;
    Bytes pixels(written.pixels.size());
    // The declaration lends its signature, but the code that runs is the one found in the loaded
    // library.
    ASSERT_EQ(library.Find<decltype(nReadQZImageInformation)>("nReadQZImageInformation")(
                  written.GetPath(), header),
              NativeStatus::Ok);
    ASSERT_EQ(library.Find<decltype(nReadImage)>("nReadImage")(written.GetPath(), header, pixels),
              NativeStatus::Ok);
    EXPECT_EQ(pixels, written.pixels);
}

}  // namespace
}  // namespace odentra
