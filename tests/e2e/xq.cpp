// What the end-to-end lane asks the X server: window state, frame, type and icon, the
// window tree and the clipboard. Xlib comes with Qt's development files, so the lane needs
// no further utilities.
//
//   xq wm                 exit 0 when a window manager runs
//   xq viewable ID        exit 0 when the window is mapped and viewable
//   xq extents ID         "left right top bottom" of the frame; exit 1 while unframed
//   xq geometry ID        "x y width height" of the client area on the screen
//   xq type ID            the window type atoms, one a line
//   xq motif ID           the five fields of the motif hints
//   xq icons ID           the sizes of the window's icons, "WxH" one a line
//   xq stacking           the managed windows from the bottom to the top, "0xID" one a line
//   xq transient ID       the window it is transient for, "0xID"; exit 1 when none
//   xq actions ID         what the window manager lets the user do with it, one atom a line
//   xq maximise ID on|off asks the window manager to maximise the window or restore it, as
//                         its title bar's button does
//   xq tree               every named window: "0xID "name""
//   xq clipboard          the clipboard's text
//   xq owned              exit 0 while the clipboard has an owner
//   xq clear              empties the clipboard, so a copy that brings nothing is seen as such

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

Display *display = nullptr;

int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

Atom Intern(const char *name)
{
    return XInternAtom(display, name, False);
}

// A property as a list of 32-bit items (longs, as Xlib hands them over) or bytes.
struct Property
{
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;
    std::vector<unsigned long> items;
};

bool Read(Window window, Atom property, Property &out)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1L << 24, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success ||
        type == None) {
        if (data)
            XFree(data);
        return false;
    }
    out.type = type;
    out.format = format;
    if (format == 32) {
        const auto *longs = reinterpret_cast<unsigned long *>(data);
        out.items.assign(longs, longs + count);
    } else if (format == 8) {
        out.bytes.assign(data, data + count);
    }
    XFree(data);
    return true;
}

Window ParseId(const char *text)
{
    return static_cast<Window>(std::strtoul(text, nullptr, 0));
}

void Tree(Window window)
{
    Property utf8;
    char *name = nullptr;
    if (Read(window, Intern("_NET_WM_NAME"), utf8) && !utf8.bytes.empty()) {
        std::printf("0x%lx \"%.*s\"\n", window, static_cast<int>(utf8.bytes.size()),
                    reinterpret_cast<const char *>(utf8.bytes.data()));
    } else if (XFetchName(display, window, &name) && name) {
        std::printf("0x%lx \"%s\"\n", window, name);
        XFree(name);
    }
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i)
        Tree(children[i]);
    if (children)
        XFree(children);
}

int Clipboard()
{
    const Window own =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = Intern("CLIPBOARD");
    const Atom utf8 = Intern("UTF8_STRING");
    const Atom target = Intern("XQ_CLIPBOARD");
    if (XGetSelectionOwner(display, clipboard) == None)
        return 1;
    XConvertSelection(display, clipboard, utf8, target, own, CurrentTime);
    XFlush(display);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        XEvent event;
        if (XCheckTypedWindowEvent(display, own, SelectionNotify, &event)) {
            if (event.xselection.property == None)
                return 1;
            Property text;
            if (!Read(own, target, text))
                return 1;
            std::fwrite(text.bytes.data(), 1, text.bytes.size(), stdout);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const std::string command = argv[1];
    display = XOpenDisplay(nullptr);
    if (!display)
        return 3;
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    const Window window = argc > 2 ? ParseId(argv[2]) : root;
    Property p;

    if (command == "wm")
        return Read(root, Intern("_NET_SUPPORTING_WM_CHECK"), p) && !p.items.empty() ? 0 : 1;
    if (command == "viewable") {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, window, &attributes) &&
                       attributes.map_state == IsViewable
                   ? 0
                   : 1;
    }
    if (command == "extents") {
        if (!Read(window, Intern("_NET_FRAME_EXTENTS"), p) || p.items.size() != 4)
            return 1;
        std::printf("%lu %lu %lu %lu\n", p.items[0], p.items[1], p.items[2], p.items[3]);
        return 0;
    }
    if (command == "geometry") {
        XWindowAttributes attributes;
        Window child = 0;
        int x = 0;
        int y = 0;
        if (!XGetWindowAttributes(display, window, &attributes) ||
            !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
            return 1;
        std::printf("%d %d %d %d\n", x, y, attributes.width, attributes.height);
        return 0;
    }
    if (command == "type" || command == "actions") {
        const char *property =
            command == "type" ? "_NET_WM_WINDOW_TYPE" : "_NET_WM_ALLOWED_ACTIONS";
        if (!Read(window, Intern(property), p))
            return 1;
        for (unsigned long atom : p.items) {
            char *name = XGetAtomName(display, static_cast<Atom>(atom));
            std::printf("%s\n", name ? name : "?");
            if (name)
                XFree(name);
        }
        return 0;
    }
    if (command == "motif") {
        if (!Read(window, Intern("_MOTIF_WM_HINTS"), p) || p.items.size() < 5)
            return 1;
        std::printf("%lu %lu %lu %lu %lu\n", p.items[0], p.items[1], p.items[2], p.items[3],
                    p.items[4]);
        return 0;
    }
    if (command == "icons") {
        if (!Read(window, Intern("_NET_WM_ICON"), p))
            return 1;
        for (std::size_t at = 0; at + 1 < p.items.size();) {
            const unsigned long w = p.items[at];
            const unsigned long h = p.items[at + 1];
            std::printf("%lux%lu\n", w, h);
            at += 2 + w * h;
        }
        return 0;
    }
    if (command == "stacking") {
        if (!Read(root, Intern("_NET_CLIENT_LIST_STACKING"), p))
            return 1;
        for (unsigned long id : p.items)
            std::printf("0x%lx\n", id);
        return 0;
    }
    if (command == "transient") {
        Window owner = None;
        if (!XGetTransientForHint(display, window, &owner) || owner == None)
            return 1;
        std::printf("0x%lx\n", owner);
        return 0;
    }
    if (command == "maximise" && argc > 3) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = Intern("_NET_WM_STATE");
        event.xclient.format = 32;
        event.xclient.data.l[0] = std::strcmp(argv[3], "on") == 0 ? 1 : 0; // add or remove
        event.xclient.data.l[1] = static_cast<long>(Intern("_NET_WM_STATE_MAXIMIZED_VERT"));
        event.xclient.data.l[2] = static_cast<long>(Intern("_NET_WM_STATE_MAXIMIZED_HORZ"));
        event.xclient.data.l[3] = 1; // from an application, as a pager or a title bar
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display, False);
        return 0;
    }
    if (command == "tree") {
        Tree(root);
        return 0;
    }
    if (command == "clipboard")
        return Clipboard();
    if (command == "owned")
        return XGetSelectionOwner(display, Intern("CLIPBOARD")) != None ? 0 : 1;
    if (command == "clear") {
        // The selection goes back to no owner when the window that took it is gone.
        const Window own = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(display, Intern("CLIPBOARD"), own, CurrentTime);
        XDestroyWindow(display, own);
        XSync(display, False);
        return XGetSelectionOwner(display, Intern("CLIPBOARD")) == None ? 0 : 1;
    }
    return 2;
}
