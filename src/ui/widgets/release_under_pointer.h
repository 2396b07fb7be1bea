#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace brontel {

// Gives a release of the left button to the watched widget under the pointer, wherever the
// press began. Qt sends a release to the widget that got the press, so without this a press
// on one face and a release over another reaches only the first; the desktop's plain labels
// take no such hold on the pointer, and a face must react to the release alone.
// The widget that got the press still gets its release as before.
class ReleaseUnderPointer : public QObject {
    Q_OBJECT

public:
    // Watches `widgets`, which must all lie in one top-level window, for as long as this lives.
    ReleaseUnderPointer(std::vector<QWidget*> widgets, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isWatched(const QWidget* widget) const;
    void redirectRelease(QWidget& topLevel, const QMouseEvent& release) const;

    std::vector<QWidget*> widgets_;
    // What Qt gave the last press in the window: it gets the release itself.
    QPointer<QWidget> pressedOn_;
    // A press that closed a popup: Qt swallows the release that follows it.
    bool pressClosedPopup_ = false;
};

}  // namespace brontel
