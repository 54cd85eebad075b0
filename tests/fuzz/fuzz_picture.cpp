// .rgn pictures (data files, and names of pictures sent by a host): loaded fresh and into a picture
// of the same size, then drawn. Oracles: a loaded picture's sizes agree with each other; a picture
// given for reuse is returned refilled or left the caller's.
//
// Input: two control bytes (where to draw it), then the file.
#include <string>

#include "framework/picture.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/graphics_env.h"

namespace {
std::string path;
test::ScopedGraphics* graphics = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_picture");
  graphics = fuzz::kept(new test::ScopedGraphics(-1));
  if (!graphics->ok()) fuzz::finding("the graphics could not be set up");
  path = fuzz::scratch_path("picture.rgn");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const int x = static_cast<int8_t>(in.byte()) * 8;
    const int y = static_cast<int8_t>(in.byte()) * 6;
    fuzz::write_file(path, in.rest());
    PICTURE* picture = picture_load(path.c_str());
    if (!picture) return;
    FUZZ_CHECK(picture->width > 0 && picture->height > 0 && picture->pixels);
    FUZZ_CHECK(static_cast<int64_t>(picture->width) * picture->height * 2 == picture->byte_size);
    picture_put(x, y, picture);
    picture_put(0, 0, picture);
    PICTURE* again = picture_load(path.c_str(), picture);
    FUZZ_CHECK(again == picture);
    picture_free(picture);
  });
  return 0;
}
