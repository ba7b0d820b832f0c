#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

class QAction;
class QMenu;

// A main window laid out by pixel coordinates: a tool-window caption bar with
// a close button only, fixed in size, its client area below the menu bar.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    TForm(int left, int top, int clientWidth, int clientHeight);

    // Runs once per run, the first time the window becomes active.
    std::function<void()> OnActivate;

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // The area that controls are placed on, in client coordinates.
    QWidget* Client() const { return client_; }

    QMenu* AddMenu(const std::string& caption);
    // A command; `onClick` may be empty for a command that does nothing.
    QAction* AddMenuItem(QMenu* menu, const std::string& caption, std::function<void()> onClick);

    // Shows the window and asks for its activation: without a window manager
    // nothing else would make it active.
    void Show();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* client_;
    bool activated_ = false;
};

// Places a control at left, top with the given size, in its parent's coordinates.
void SetBounds(QWidget* control, int left, int top, int width, int height);
