#pragma once

#include "engine/graphics/Image.h"

namespace engine {

/// One GL texture, for as long as this lives. Rows count from the first that was written.
class Page {
public:
    Page(int width, int height);
    Page(const Page&) = delete;
    ~Page();

    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }

    void write(Image image, int x, int y);

private:
    unsigned id_ = 0;
    int width_;
    int height_;
};

}  // namespace engine
