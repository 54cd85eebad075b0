#pragma once
// A line graph built from GUI objects on the current player's display: a grid, a two-colour frame,
// numeric labels along both axes, two captions and one polyline per series. Positions are measured
// from the left edge when x_from < x_to, else from the right edge (then without x labels), and
// from the top edge when y_from < y_to (league positions, 1 at the top), else from the bottom.
#include <cstdint>
#include <string>
#include <vector>

class PLOT {
 public:
  // With a capacity of 0 or less nothing can be added.
  PLOT(int32_t x_from, int32_t y_from, int32_t x_to, int32_t y_to, int32_t series_capacity);

  // Adds a series (reported and not added when the table is full).
  void add_series(int32_t point_capacity, uint16_t colour, const char* name);
  // Adds a point to series n (reported and not added for a series not added or full).
  void add_point(int32_t series, int32_t x, int32_t y);
  // Builds the graph in the rectangle, the margins holding the labels.
  void draw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* x_caption,
            const char* y_caption);

  // The screen position of a value along each axis for the last drawn box.
  int32_t x_position(int32_t value) const;
  int32_t y_position(int32_t value) const;
  int32_t series_count() const { return static_cast<int32_t>(series_.size()); }

 private:
  struct POINT {
    int32_t x, y;
  };
  struct SERIES {
    std::vector<POINT> points;
    int32_t capacity;
    uint16_t colour;
    std::string name;  // kept, not shown
  };
  void draw_axes(const char* x_caption, const char* y_caption);
  void add_labels(bool x_axis);

  int32_t x_from_, y_from_, x_to_, y_to_;
  int32_t series_capacity_;
  std::vector<SERIES> series_;
  // The plot box of the last draw.
  int32_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};
