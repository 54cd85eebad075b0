// The game window over SDL: its full-screen and windowed modes, the texture a frame is shown
// through, the close box, and the cursors, among them the drawn busy cursor.
#include "platform/video.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/system.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
FrameFormat texture_format = FrameFormat::rgb565;
int frame_width = 0;
int frame_height = 0;
SDL_Cursor* cursors[3] = {nullptr, nullptr, nullptr};
int cursor_shape = -1;
// False under the dummy video driver: nobody can see that window, and copying every frame to it
// through the software renderer costs milliseconds a frame (the game's own frame is kept anyway).
bool frames_shown = true;

// The busy cursor: a 32 x 32 football, white with black patches and a black rim.
SDL_Cursor* make_football_cursor() {
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return nullptr;
  auto* pixels = static_cast<uint32_t*>(image->pixels);
  const int pitch = image->pitch / 4;
  // Patch centres: one in the middle and five around it, partly hidden by the rim.
  const int patches[6][2] = {{16, 16}, {16, 5}, {26, 12}, {23, 25}, {9, 25}, {6, 12}};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      int dx = x - 16, dy = y - 16;
      int distance = dx * dx + dy * dy;
      uint32_t colour = 0;  // transparent outside the ball
      if (distance <= 15 * 15) {
        colour = 0xFFFFFFFF;
        for (const auto& p : patches) {
          int px = x - p[0], py = y - p[1];
          if (px * px + py * py <= 12) colour = 0xFF000000;
        }
        if (distance >= 13 * 13) colour = 0xFF000000;
      }
      pixels[y * pitch + x] = colour;
    }
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(image, 16, 16);
  SDL_FreeSurface(image);
  return cursor;
}

void make_cursors() {
  cursors[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors[1] = make_football_cursor();
  if (!cursors[1]) cursors[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  cursors[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  if (!cursors[2]) cursors[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

void free_cursors() {
  for (SDL_Cursor*& cursor : cursors) {
    if (cursor) SDL_FreeCursor(cursor);
    cursor = nullptr;
  }
  cursor_shape = -1;
}

bool start_video_system() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Headless runs draw into a window nobody sees.
  if (get_env("KZ_HEADLESS") && !get_env("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Closing the window only asks the game (which refuses): it must not also post a quit event.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool create_window(int width, int height, const char* title) {
  std::string title_utf8 = cp1252_to_utf8(title ? title : "");
  window = SDL_CreateWindow(title_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            width, height, SDL_WINDOW_HIDDEN);
  if (!window) return false;
  renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  frames_shown = !driver || std::string(driver) != "dummy";
  make_cursors();
  return true;
}

bool make_texture(int width, int height, FrameFormat format) {
  if (texture && texture_format == format && frame_width == width && frame_height == height)
    return true;
  if (texture) SDL_DestroyTexture(texture);
  Uint32 sdl_format = format == FrameFormat::rgb565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB555;
  texture = SDL_CreateTexture(renderer, sdl_format, SDL_TEXTUREACCESS_STREAMING, width, height);
  texture_format = format;
  frame_width = width;
  frame_height = height;
  return texture != nullptr;
}

// Full screen is a borderless window over the whole display (no window manager is needed for
// it); windowed is a captioned window of the frame's size centred on the display.
bool set_mode(int width, int height, bool full_screen) {
  SDL_Rect display{0, 0, width, height};
  int index = SDL_GetWindowDisplayIndex(window);
  if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) display = SDL_Rect{0, 0, width, height};
  if (full_screen) {
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_SetWindowPosition(window, display.x, display.y);
  } else {
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  // The frame keeps its size; full screen scales it to the display, keeping its proportions.
  if (SDL_RenderSetLogicalSize(renderer, width, height) != 0) return false;
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  return true;
}
}  // namespace

bool video_open(int width, int height, bool full_screen, FrameFormat format, const char* title) {
  if (!start_video_system()) return false;
  bool ok = (window || create_window(width, height, title)) && make_texture(width, height, format) &&
            set_mode(width, height, full_screen);
  if (!ok) video_close();
  return ok;
}

bool video_close_box_quits() {
  return SDL_GetHintBoolean(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, SDL_TRUE) == SDL_TRUE;
}

void video_close() {
  free_cursors();
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  frame_width = frame_height = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool video_is_open() { return window != nullptr; }

void video_present(const uint16_t* frame, int pitch, int x, int y, int width, int height) {
  if (!frames_shown || !texture || !frame || width <= 0 || height <= 0) return;
  SDL_Rect rect{x, y, width, height};
  SDL_UpdateTexture(texture, &rect, frame + static_cast<size_t>(y) * pitch + x,
                    pitch * static_cast<int>(sizeof(uint16_t)));
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

void video_set_cursor(int shape) {
  if (shape < 0 || shape > 2 || !cursors[shape]) {
    cursor_shape = -1;
    return;
  }
  cursor_shape = shape;
  SDL_SetCursor(cursors[shape]);
}

int video_cursor() { return cursor_shape; }

}  // namespace platform
