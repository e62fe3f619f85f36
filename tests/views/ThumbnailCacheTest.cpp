// The thumbnails kept between fills: found only for the file's state they were made of, and the ones
// used longest ago dropped when the bound is passed.
#include "views/ThumbnailCache.h"

#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

// Format_RGB32 takes four bytes a pixel, so a 16 by 16 image has 1024 bytes and a 64 by 64 one
// 16384.
QImage Filled(int pixels, QRgb colour) {
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

constexpr FileIdentity kState{.device = 1, .inode = 2, .size = 300, .modifiedNs = 40, .changedNs = 50};

TEST(ThumbnailCache, FindsAThumbnailForItsFilesStateSizeAndRatioOnly) {
    // One MiB is far more than these images need, so nothing is dropped here because of the bound.
    ThumbnailCache cache(1 << 20);
    cache.Keep("/b/igel.jpg", 16, 1.0, kState, Filled(16, qRgb(1, 2, 3)));
    ASSERT_TRUE(cache.Find("/b/igel.jpg", 16, 1.0, kState));
    EXPECT_EQ(cache.Find("/b/igel.jpg", 16, 1.0, kState)->pixel(0, 0), qRgb(1, 2, 3));

    EXPECT_FALSE(cache.Find("/b/hase.jpg", 16, 1.0, kState));
    EXPECT_FALSE(cache.Find("/b/igel.jpg", 32, 1.0, kState));
    EXPECT_FALSE(cache.Find("/b/igel.jpg", 16, 2.0, kState));

    for (FileIdentity changed : {FileIdentity{.device = 9}, FileIdentity{.inode = 9}, FileIdentity{.size = 9},
                                 FileIdentity{.modifiedNs = 9}, FileIdentity{.changedNs = 9}}) {
        // Kept anew in each round, because the lookup with a changed state throws the entry away.
        cache.Keep("/b/igel.jpg", 16, 1.0, kState, Filled(16, qRgb(1, 2, 3)));
        EXPECT_FALSE(cache.Find("/b/igel.jpg", 16, 1.0, changed));
        EXPECT_FALSE(cache.Find("/b/igel.jpg", 16, 1.0, kState)) << "a stale thumbnail is dropped";
    }
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST(ThumbnailCache, DropsTheThumbnailsUsedLongestAgoBeyondItsBound) {
    const std::size_t each = Filled(16, 0).sizeInBytes();
    // The bound is exactly three images, so this also tests that a cache filled right up to its
    // bound drops nothing.
    ThumbnailCache cache(3 * each);
    for (const char* name : {"a", "b", "c"})
        cache.Keep(name, 16, 1.0, kState, Filled(16, 0));
    // A successful Find counts as a use and moves "a" behind "c", which is why the next Keep drops
    // "b" and not "a".
    ASSERT_TRUE(cache.Find("a", 16, 1.0, kState)); // "b" is now the one used longest ago
    cache.Keep("d", 16, 1.0, kState, Filled(16, 0));
    EXPECT_FALSE(cache.Find("b", 16, 1.0, kState));
    for (const char* name : {"a", "c", "d"})
        EXPECT_TRUE(cache.Find(name, 16, 1.0, kState)) << name;
    EXPECT_EQ(cache.Bytes(), 3 * each);

    // The same key again replaces the image, so the old one's bytes must be taken off before the
    // new ones are added.
    cache.Keep("a", 16, 1.0, kState, Filled(16, qRgb(9, 9, 9)));
    EXPECT_EQ(cache.Bytes(), 3 * each) << "kept anew, not twice";
    // With 16384 bytes against a bound of 3072, this could not fit even into an empty cache.
    cache.Keep("riesig", 64, 1.0, kState, Filled(64, 0));
    EXPECT_FALSE(cache.Find("riesig", 64, 1.0, kState)) << "larger than the bound: not kept";
    EXPECT_EQ(cache.Bytes(), 3 * each) << "and nothing dropped for it";

    cache.Clear();
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_FALSE(cache.Find("a", 16, 1.0, kState));
}

} // namespace
} // namespace vitrino::test
