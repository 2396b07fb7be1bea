#include "design/strict_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <set>
#include <vector>

namespace brontel {
namespace {

// One open object or array; an object remembers its keys and whether a key comes next.
struct Scope {
    bool object = false;
    bool keyNext = false;
    std::set<QString> keys;
};

// The text of a string literal with its escapes resolved, so that "w\u0069dth" and "width"
// are the same key.
QString decodedString(const QByteArray& literal) {
    const QJsonDocument document = QJsonDocument::fromJson("[" + literal + "]");
    return document.array().at(0).toString();
}

class Scanner {
public:
    explicit Scanner(const QByteArray& json) : json_(json) {}

    std::optional<StrictJsonProblem> run() {
        while (at_ < json_.size() && !problem_) step();
        return problem_;
    }

private:
    void step() {
        const char c = json_[at_];
        if (c == '"') return string();
        if (c == '{' || c == '[') scopes_.push_back({c == '{', c == '{', {}});
        if ((c == '}' || c == ']') && !scopes_.empty()) scopes_.pop_back();
        if (c == ',' && !scopes_.empty() && scopes_.back().object) scopes_.back().keyNext = true;
        ++at_;
    }

    void string() {
        const qsizetype start = at_++;
        while (at_ < json_.size() && json_[at_] != '"') {
            if (json_[at_] == '\\') {
                at_ += 2;
                continue;
            }
            if (static_cast<unsigned char>(json_[at_]) < 0x20) {
                problem_ = StrictJsonProblem{at_, "control character in a string"};
                return;
            }
            ++at_;
        }
        ++at_;
        if (!scopes_.empty() && scopes_.back().keyNext) key(start);
    }

    void key(qsizetype start) {
        Scope& scope = scopes_.back();
        scope.keyNext = false;
        const QString name = decodedString(json_.mid(start, at_ - start));
        if (!scope.keys.insert(name).second) {
            problem_ = StrictJsonProblem{start, "duplicate key \"" + name.toStdString() + "\""};
        }
    }

    const QByteArray& json_;
    qsizetype at_ = 0;
    std::vector<Scope> scopes_;
    std::optional<StrictJsonProblem> problem_;
};

}  // namespace

std::optional<StrictJsonProblem> findStrictJsonProblem(const QByteArray& json) {
    return Scanner(json).run();
}

}  // namespace brontel
