#include "render/picture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "render/picture/image_compare.h"
#include "render/picture/sample_pictures.h"
#include "render/shared_pictures.h"

namespace brontel {
namespace {

TEST(PictureCache, DecodesOncePerRevision) {
    const QImage first = samples::rgbPattern(6, 5);
    const Bytes firstFile = samples::bmpFile(first);
    const Bytes secondFile = samples::bmpFile(samples::rgbPattern(3, 3));
    PictureCache cache;
    const auto& decoded = cache.pictureFor(firstFile, 7);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(samePixels(decoded->image, first));
    // Same revision: the cached picture stands, whatever bytes come with it.
    EXPECT_EQ(cache.pictureFor(secondFile, 7)->image.size(), QSize(6, 5));
    EXPECT_EQ(cache.pictureFor(secondFile, 8)->image.size(), QSize(3, 3));
}

TEST(PictureCache, KeepsNoPictureForBytesThatAreNone) {
    const Bytes text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    PictureCache cache;
    EXPECT_FALSE(cache.pictureFor(text, 1));
    EXPECT_FALSE(cache.pictureFor(samples::bmpFile(samples::rgbPattern(2, 2)), 1));
    EXPECT_FALSE(cache.pictureFor({}, 2));
    EXPECT_TRUE(cache.pictureFor(samples::bmpFile(samples::rgbPattern(2, 2)), 3));
}

TEST(PictureCache, DecodesOnFirstUseEvenAtRevisionZero) {
    PictureCache cache;
    EXPECT_TRUE(cache.pictureFor(samples::bmpFile(samples::rgbPattern(2, 2)), 0));
}

}  // namespace
}  // namespace brontel

namespace brontel {
namespace {

// Faces on several threads drawn from the same revision get one decoded image, shared, not
// copies; another revision gets its own.
TEST(SharedPictures, DecodesEachRevisionOnceForEveryThread) {
    const QImage pattern = samples::rgbPattern(6, 5);
    const Bytes file = samples::bmpFile(pattern);
    SharedPictures shared;
    std::vector<qint64> keys(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        threads.emplace_back([&, i] { keys[i] = shared.pictureFor(file, 11)->image.cacheKey(); });
    }
    for (std::thread& thread : threads) thread.join();
    const auto again = shared.pictureFor(file, 11);
    ASSERT_TRUE(again);
    EXPECT_TRUE(samePixels(again->image, pattern));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), again->image.cacheKey()), 4);
    EXPECT_NE(shared.pictureFor(file, 12)->image.cacheKey(), again->image.cacheKey());
    EXPECT_FALSE(shared.pictureFor({'n', 'o'}, 13));
}

}  // namespace
}  // namespace brontel
