#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Image.h"

// Captioned pictures of one size, laid out in rows for looking over many at once.
class ContactSheet {
public:
    void Add(Image aPicture, std::string_view aCaption);

    // With 0 columns the sheet comes out about square.
    Image Compose(int aColumns = 0) const;

private:
    std::vector<Image> pictures;
};
