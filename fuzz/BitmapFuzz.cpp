// Any bytes as a .bmp picture to digitize: "Bitmap image is not valid" or a
// picture whose curve, in the colour of its top-left pixel, is read column by
// column, with each height within the picture. Never a crash, a hang or memory
// far beyond the file's size.
#include "BitmapPicture.h"
#include "ColumnScan.h"
#include "Failure.h"
#include "FuzzInput.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QImage picture;
    try {
        picture = LoadBitmapPicture(inputFile(data, size, ".bmp"));
    } catch (const Failure&) {
        return 0;
    }
    if (picture.isNull() || picture.depth() != 32)
        std::abort();
    const QList<int> heights = ColumnHeights(picture, picture.size(), picture.pixel(0, 0));
    // The top-left pixel is found in the first column at the top.
    if (heights.isEmpty() || heights.front() != picture.height() || heights.size() > picture.width())
        std::abort();
    for (const int height : heights)
        if (height < 1 || height > picture.height())
            std::abort();
    return 0;
}
