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

// A top-left picture in the largest face: the picture itself is kept when it is smaller.
PictureNeed topLeft() {
    return PictureNeed{0, QSize(270, 220), 1, 0xFFFFFF};
}

TEST(PictureCache, DecodesOncePerRevision) {
    const QImage first = samples::rgbPattern(6, 5);
    const Bytes firstFile = samples::bmpFile(first);
    const Bytes secondFile = samples::bmpFile(samples::rgbPattern(3, 3));
    PictureCache cache;
    const ShownPicture* decoded = cache.pictureFor(SharedBytes(firstFile), 7, topLeft());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(samePixels(decoded->image, first));
    // Same revision: the cached picture stands, whatever bytes come with it.
    EXPECT_EQ(cache.pictureFor(SharedBytes(secondFile), 7, topLeft())->natural, QSize(6, 5));
    EXPECT_EQ(cache.pictureFor(SharedBytes(secondFile), 8, topLeft())->natural, QSize(3, 3));
}

TEST(PictureCache, KeepsNoPictureForBytesThatAreNone) {
    const Bytes text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    PictureCache cache;
    EXPECT_FALSE(cache.pictureFor(SharedBytes(text), 1, topLeft()));
    EXPECT_FALSE(
        cache.pictureFor(SharedBytes(samples::bmpFile(samples::rgbPattern(2, 2))), 1, topLeft()));
    EXPECT_FALSE(cache.pictureFor(SharedBytes(), 2, topLeft()));
    EXPECT_TRUE(
        cache.pictureFor(SharedBytes(samples::bmpFile(samples::rgbPattern(2, 2))), 3, topLeft()));
}

TEST(PictureCache, DecodesOnFirstUseEvenAtRevisionZero) {
    PictureCache cache;
    EXPECT_TRUE(
        cache.pictureFor(SharedBytes(samples::bmpFile(samples::rgbPattern(2, 2))), 0, topLeft()));
}

// Faces holding equal bytes share one picture, decoded once, whatever their revisions.
TEST(PictureCache, FacesWithTheSameBytesShareOnePicture) {
    const Bytes file = samples::pngFile(samples::rgbPattern(400, 300));
    PictureCache faces[4];
    const ShownPicture* first = faces[0].pictureFor(SharedBytes(file), 11, topLeft());
    ASSERT_TRUE(first);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(faces[i].pictureFor(SharedBytes(file), 11 + i, topLeft()), first);
    // A centred face that shrinks the picture needs another; the top-left one stays shared.
    const PictureNeed centred{2, QSize(270, 220), 1, 0xFFFFFF};
    const ShownPicture* shrunk = faces[3].pictureFor(SharedBytes(file), 14, centred);
    ASSERT_TRUE(shrunk);
    EXPECT_NE(shrunk, first);
    EXPECT_TRUE(shrunk->shrunk);
    EXPECT_EQ(faces[2].pictureFor(SharedBytes(file), 13, centred), shrunk);
}

// Bytes that are no picture are decoded once: the other faces holding them learn it from
// the first.
TEST(PictureCache, BytesThatAreNoPictureAreNoneForEveryFace) {
    Bytes broken = samples::pngFile(samples::rgbPattern(300, 200));
    broken.resize(broken.size() - 40);
    PictureCache first, second;
    EXPECT_FALSE(first.pictureFor(SharedBytes(broken), 21, topLeft()));
    EXPECT_FALSE(second.pictureFor(SharedBytes(broken), 22, topLeft()));
    EXPECT_EQ(checkPicture(broken), PictureError::Malformed);
}

// A design naming one file for all four states checks it once; the faces then share what
// the check kept.
TEST(PictureCache, FacesShareWhatACheckKept) {
    const Bytes file = samples::pngFile(samples::rgbPattern(600, 500));
    for (int state = 0; state < 4; ++state) EXPECT_FALSE(checkPicture(file));
    const PictureNeed centred{2, QSize(270, 220), 1, 0xFFFFFF};
    PictureCache first, second;
    const ShownPicture* shown = first.pictureFor(SharedBytes(file), 31, centred);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->shrunk);
    EXPECT_EQ(second.pictureFor(SharedBytes(file), 32, centred), shown);
    EXPECT_EQ(second.pictureFor(SharedBytes(file), 32, topLeft())->image.size(), QSize(270, 220));
}

// A face painted after the last one let go (brontel-render makes each state's face anew)
// still finds the picture: the last few made stay held.
TEST(PictureCache, PicturesOutliveTheFaceThatMadeThemForTheNext) {
    const Bytes file = samples::pngFile(samples::rgbPattern(700, 500));
    const PictureNeed twiceCentred{2, QSize(540, 440), 2, 0xFFFFFF};
    auto made = sharedShownPicture(file, pictureDigest(file), twiceCentred);
    ASSERT_TRUE(made);
    const std::weak_ptr<const ShownPicture> held = made;
    made.reset();
    EXPECT_FALSE(held.expired());
    EXPECT_EQ(sharedShownPicture(file, pictureDigest(file), twiceCentred), held.lock());
}

// Only what a face can show is kept: the top-left part of the largest face, or the shrunk
// picture; never the whole raster of a large picture.
TEST(PictureCache, KeepsOnlyWhatAFaceShows) {
    const Bytes file = samples::pngFile(samples::rgbPattern(1000, 900));
    PictureCache cache;
    const ShownPicture* part = cache.pictureFor(SharedBytes(file), 1, topLeft());
    ASSERT_TRUE(part);
    EXPECT_EQ(part->natural, QSize(1000, 900));
    EXPECT_EQ(part->image.size(), QSize(270, 220));
    const ShownPicture* twice =
        cache.pictureFor(SharedBytes(file), 1, PictureNeed{1, QSize(540, 440), 2, 0});
    EXPECT_EQ(twice->image.size(), QSize(270, 220));
    const ShownPicture* shrunk =
        cache.pictureFor(SharedBytes(file), 1, PictureNeed{2, QSize(270, 220), 1, 0});
    EXPECT_EQ(shrunk->image.size(), QSize(244, 220));
}

}  // namespace
}  // namespace brontel

namespace brontel {
namespace {

// Batch rows draw faces on several threads from the same bytes: each gets the picture, and
// a face drawn after them shares one already made instead of decoding again.
TEST(SharedPictures, FacesOnSeveralThreadsShareTheirPicture) {
    const QImage pattern = samples::rgbPattern(6, 5);
    const Bytes file = samples::bmpFile(pattern);
    const QByteArray digest = pictureDigest(file);
    const PictureNeed need{0, QSize(270, 220), 1, 0};
    std::vector<std::shared_ptr<const ShownPicture>> held(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < held.size(); ++i) {
        threads.emplace_back([&, i] { held[i] = sharedShownPicture(file, digest, need); });
    }
    for (std::thread& thread : threads) thread.join();
    for (const auto& picture : held) {
        ASSERT_TRUE(picture);
        EXPECT_TRUE(samePixels(picture->image, pattern));
    }
    const auto later = sharedShownPicture(file, digest, need);
    EXPECT_NE(std::find(held.begin(), held.end(), later), held.end());
}

}  // namespace
}  // namespace brontel
