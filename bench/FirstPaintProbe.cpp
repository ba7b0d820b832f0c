// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a program that the benchmark starts: when the program's window
// shows on the X server everything it shows at start-up, prints "first-paint",
// the steady clock's time in nanoseconds and the process's peak resident
// memory in kB, and ends the program. It is installed when the application
// object is made, so the program's own code stays as it is.
//
// After each round of painting, the probe asks the server: a window without
// lists is done once the server has handled the painted picture; a window with
// lists only once the server's pixels in each list show more than one colour,
// its entries and not only its background. A program that fills its list after
// the window appears paints it again then, and a list may paint its background
// before it has laid out the entries added to it.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// A round trip: the server answers only after it has handled every request
// sent before, the painted picture of the window included.
void waitForServer()
{
    xcb_connection_t* xcb = connection();
    std::free(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
}

// Whether the server's pixels of the list's area hold more than one colour.
bool showsEntries(const QAbstractItemView* view)
{
    if (view->model() == nullptr || view->model()->rowCount() == 0)
        return false;
    const QWidget* viewport = view->viewport();
    const QWidget* window = viewport->window();
    // The first entries are drawn at the top, so a strip there tells, and
    // costs the program little to fetch. The server gives only pixels inside
    // the window, so a list that the window cuts off is judged by what it shows.
    constexpr int StripHeight = 32;
    const QRect strip(viewport->mapTo(window, QPoint(0, 0)),
                      QSize(viewport->width(), std::min(viewport->height(), StripHeight)));
    const QRect shown = strip.intersected(window->rect());
    const qreal ratio = viewport->devicePixelRatioF();
    const QPoint at = shown.topLeft() * ratio;
    const QSize size = shown.size() * ratio;
    xcb_connection_t* xcb = connection();
    const auto cookie =
        xcb_get_image(xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(window->winId()),
                      static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()),
                      static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height()), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(xcb, cookie, nullptr), &std::free);
    // A screen of 24 or 32 bits keeps each pixel in four bytes.
    const int count = size.width() * size.height();
    if (!image || count == 0 || xcb_get_image_data_length(image.get()) != 4 * count)
        return false;
    const auto* pixels = xcb_get_image_data(image.get());
    std::uint32_t first = 0;
    std::memcpy(&first, pixels, 4);
    for (int i = 1; i < count; ++i) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, pixels + 4 * i, 4);
        if (((pixel ^ first) & 0xFFFFFF) != 0)
            return true;
    }
    return false;
}

bool showsItsContent(const QWidget* window)
{
    const auto views = window->findChildren<const QAbstractItemView*>();
    for (const QAbstractItemView* view : views)
        if (!showsEntries(view))
            return false;
    if (views.isEmpty())
        waitForServer();
    return true;
}

// The peak of this program alone: what its parent sees when it ends also
// counts the parent's own memory at the time it was started.
long peakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void reportAndEnd()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-paint %lld %ld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                peakKilobytes());
    std::fflush(stdout);
    std::_Exit(0);
}

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (checkPending_ || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QPointer<QWidget> window = static_cast<QWidget*>(watched)->window();
        if (!window->isVisible())
            return false;
        // The painted window goes to the server once all its widgets are
        // painted, before the event loop runs again.
        checkPending_ = true;
        QTimer::singleShot(0, this, [this, window] {
            checkPending_ = false;
            if (window && showsItsContent(window))
                reportAndEnd();
        });
        return false;
    }

private:
    bool checkPending_ = false;
};

void installFirstPaintProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintProbe)
