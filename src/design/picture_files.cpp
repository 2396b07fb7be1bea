/*
 * Shares loaded picture files between designs by path, under one mutex, with a byte budget on what
 * stays held.
 */
#include "design/picture_files.h"

namespace brontel {

std::shared_ptr<const PictureFile> PictureFiles::read(const QString& path,
                                                      const std::function<PictureFile()>& load) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto it = files_.find(path); it != files_.end()) return it->second;
    }
    // Loads outside the lock so a slow read does not stall other threads. Two threads may then
    // load the same path; emplace keeps whichever was stored first, and both callers return it.
    auto file = std::make_shared<const PictureFile>(load());
    const std::size_t size = file->holder.picture().size();
    const std::lock_guard lock(mutex_);
    // Past the budget the file is returned unshared and not counted.
    if (heldBytes_ + size > kPictureFilesBytes) return file;
    const auto [it, added] = files_.emplace(path, file);
    if (added) heldBytes_ += size;
    return it->second;
}

}  // namespace brontel
