#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that is revealed from left to right. It starts empty.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);

protected:
    void draw(Canvas& canvas, const Transform& toPixels) override;

private:
    float percentage_ = 0;
};

}  // namespace engine
