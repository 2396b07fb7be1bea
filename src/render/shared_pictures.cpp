#include "render/shared_pictures.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "model/face_style.h"
#include "model/initial_styles.h"

namespace brontel {
namespace {

// The last few pictures checked or decoded stay held even when no face holds them: faces
// painted one after another (brontel-render makes each state's face anew) share them. Each
// is at most a face's size, so this holds a few megabytes at most.
constexpr std::size_t kKeptPictures = 4;

// Bytes found to be no picture, remembered so the other faces holding them do not decode
// them again: a hostile file costs its bounded work once, not once per face.
constexpr std::size_t kKeptRefusals = 16;

using Holder = std::shared_ptr<const ShownPicture>;

// Every shown picture still held by some face, by the digest of its bytes. Faces own them;
// the store only finds them, so a picture no face shows is freed at once.
class PictureStore {
public:
    Holder find(const QByteArray& digest, const PictureNeed& need) {
        const std::lock_guard lock(mutex_);
        auto& held = pictures_[digest];
        std::erase_if(held, [](const auto& weak) { return weak.expired(); });
        for (const auto& weak : held) {
            if (Holder picture = weak.lock(); picture && servesNeed(*picture, need)) return picture;
        }
        return nullptr;
    }

    void add(const QByteArray& digest, const Holder& picture) {
        const std::lock_guard lock(mutex_);
        pictures_[digest].push_back(picture);
        std::erase_if(pictures_, [](const auto& entry) {
            return std::all_of(entry.second.begin(), entry.second.end(),
                               [](const auto& weak) { return weak.expired(); });
        });
    }

    // Whether some face or check holds a picture of these bytes: then they are one.
    bool holds(const QByteArray& digest) {
        const std::lock_guard lock(mutex_);
        const auto found = pictures_.find(digest);
        return found != pictures_.end() &&
               std::any_of(found->second.begin(), found->second.end(),
                           [](const auto& weak) { return !weak.expired(); });
    }

    std::optional<PictureError> refusal(const QByteArray& digest) {
        const std::lock_guard lock(mutex_);
        const auto found = std::find_if(refused_.begin(), refused_.end(),
                                        [&](const auto& entry) { return entry.first == digest; });
        if (found == refused_.end()) return std::nullopt;
        return found->second;
    }

    void refuse(const QByteArray& digest, PictureError error) {
        const std::lock_guard lock(mutex_);
        refused_.emplace_back(digest, error);
        if (refused_.size() > kKeptRefusals) refused_.pop_front();
    }

    void keep(const Holder& picture) {
        const std::lock_guard lock(mutex_);
        kept_.push_back(picture);
        if (kept_.size() > kKeptPictures) kept_.pop_front();
    }

private:
    std::mutex mutex_;
    std::map<QByteArray, std::vector<std::weak_ptr<const ShownPicture>>> pictures_;
    std::deque<Holder> kept_;
    std::deque<std::pair<QByteArray, PictureError>> refused_;
};

PictureStore& store() {
    static PictureStore instance;
    return instance;
}

std::variant<Holder, PictureError> decodeShared(std::span<const std::uint8_t> bytes,
                                                const QByteArray& digest, const PictureNeed& need) {
    if (Holder found = store().find(digest, need)) return found;
    if (const auto error = store().refusal(digest)) return *error;
    ShownPictureResult result = decodeShownPicture(bytes, need);
    if (const auto* error = std::get_if<PictureError>(&result)) {
        store().refuse(digest, *error);
        return *error;
    }
    auto picture = std::make_shared<const ShownPicture>(std::move(std::get<ShownPicture>(result)));
    store().add(digest, picture);
    store().keep(picture);
    return picture;
}

// What a check keeps for the faces to come: the top-left part of the largest face, which
// every unshrunk placement draws, and the picture centred in the largest plain face, the
// placement a face starts with; a design that keeps those draws without decoding again.
std::array<PictureNeed, 2> likelyNeeds() {
    const QSize largest(kMaxButtonWidth, kMaxButtonHeight);
    const FaceStyle initial;
    return {PictureNeed{static_cast<int>(PictureMode::TopLeft), largest, 1, initial.backColour()},
            PictureNeed{initial.pictureMode(), largest, 1, initial.backColour()}};
}

}  // namespace

QByteArray pictureDigest(std::span<const std::uint8_t> bytes) {
    // Two 64-bit hashes under different seeds and the length: a file of the largest size
    // is named in milliseconds, where a cryptographic digest took a second per face.
    constexpr std::size_t kSeeds[] = {0x243F6A8885A308D3u, 0x13198A2E03707344u};
    std::size_t key[3] = {bytes.size(), 0, 0};
    for (int i = 0; i < 2; ++i) key[i + 1] = qHashBits(bytes.data(), bytes.size(), kSeeds[i]);
    return QByteArray(reinterpret_cast<const char*>(key), sizeof key);
}

std::shared_ptr<const ShownPicture> sharedShownPicture(std::span<const std::uint8_t> bytes,
                                                       const QByteArray& digest,
                                                       const PictureNeed& need) {
    auto result = decodeShared(bytes, digest, need);
    if (auto* picture = std::get_if<Holder>(&result)) return std::move(*picture);
    return nullptr;
}

std::vector<Holder> holdShownPictures(std::span<const PictureUse> uses) {
    // Equal bytes held apart (states read from different files) are one picture.
    std::map<const std::uint8_t*, QByteArray> digests;
    std::map<QByteArray, std::vector<std::size_t>> byPicture;
    for (std::size_t i = 0; i < uses.size(); ++i) {
        auto [digest, added] = digests.try_emplace(uses[i].bytes.data());
        if (added) digest->second = pictureDigest(uses[i].bytes);
        byPicture[digest->second].push_back(i);
    }
    std::vector<Holder> held;
    for (const auto& [digest, indexes] : byPicture) {
        std::vector<PictureNeed> missing;
        for (const std::size_t i : indexes) {
            if (Holder found = store().find(digest, uses[i].need)) {
                held.push_back(std::move(found));
            } else if (std::find(missing.begin(), missing.end(), uses[i].need) == missing.end()) {
                missing.push_back(uses[i].need);
            }
        }
        if (missing.empty() || store().refusal(digest)) continue;
        ShownPicturesResult result = decodeShownPictures(uses[indexes.front()].bytes, missing);
        if (const auto* error = std::get_if<PictureError>(&result)) {
            store().refuse(digest, *error);
            continue;
        }
        for (ShownPicture& picture : std::get<std::vector<ShownPicture>>(result)) {
            held.push_back(std::make_shared<const ShownPicture>(std::move(picture)));
            store().add(digest, held.back());
        }
    }
    return held;
}

std::optional<std::shared_ptr<const ShownPicture>> knownShownPicture(const QByteArray& digest,
                                                                     const PictureNeed& need) {
    if (Holder found = store().find(digest, need)) return found;
    if (store().refusal(digest)) return nullptr;
    return std::nullopt;
}

std::optional<PictureError> checkPicture(std::span<const std::uint8_t> bytes) {
    const QByteArray digest = pictureDigest(bytes);
    if (const auto error = store().refusal(digest)) return *error;
    if (store().holds(digest)) return std::nullopt;  // another state names the same file
    const auto needs = likelyNeeds();
    ShownPicturesResult result = decodeShownPictures(bytes, needs);
    if (const auto* error = std::get_if<PictureError>(&result)) {
        store().refuse(digest, *error);
        return *error;
    }
    auto& pictures = std::get<std::vector<ShownPicture>>(result);
    for (ShownPicture& picture : pictures) {
        if (!picture.shrunk && &picture != &pictures.front()) continue;  // the part is kept already
        auto held = std::make_shared<const ShownPicture>(std::move(picture));
        store().add(digest, held);
        store().keep(held);
    }
    return std::nullopt;
}

}  // namespace brontel
