#include "render/font_availability.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <map>
#include <mutex>

#include "render/font_substitutions.h"

namespace brontel {
namespace {

bool installedOrStoodInFor(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return true;
    const QStringList standIns = QFont::substitutes(family);
    for (const QString& standIn : standIns) {
        if (QFontDatabase::hasFamily(standIn)) return true;
    }
    return false;
}

}  // namespace

bool isFontFamilyInstalled(const std::string& family) {
    // Each check asks the font database; a batch asks for the same few families on every row.
    static std::mutex mutex;
    static std::map<std::string, bool> known;
    const std::lock_guard lock(mutex);
    if (const auto it = known.find(family); it != known.end()) return it->second;
    installFontSubstitutions();
    const bool installed = installedOrStoodInFor(QString::fromStdString(family));
    known.emplace(family, installed);
    return installed;
}

}  // namespace brontel
