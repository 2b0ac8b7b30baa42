// Start-up as the child sees it: from exec to the main window mapped on the screen, under
// the running X server and window manager. Starts each command in turn, round after round,
// and prints each one's median; a command named "bare-X" is the baseline of the one named X.
//   bench_startup ROUNDS NAME COMMAND [ARGS...] [-- NAME COMMAND [ARGS...]]...

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Entry
{
    std::string name;
    std::vector<char *> argv;
    std::vector<double> ms;
};

using Clock = std::chrono::steady_clock;

// Runs one start: returns the milliseconds to the first top-level mapped, or -1.
double StartOnce(xcb_connection_t *x, Entry &entry)
{
    pid_t pid = 0;
    const auto start = Clock::now();
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawnp(&pid, entry.argv[0], &quiet, nullptr, entry.argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;
    double ms = -1;
    xcb_window_t frame = XCB_WINDOW_NONE;
    while (ms < 0) {
        Event event(xcb_wait_for_event(x), &std::free);
        if (!event)
            break;
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
            if (!map->override_redirect) {
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                frame = map->window;
            }
        }
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // Until the window manager has taken the frame down, so that one start's end does not
    // weigh on the next one's beginning.
    while (frame != XCB_WINDOW_NONE) {
        Event event(xcb_wait_for_event(x), &std::free);
        if (!event)
            break;
        const int type = event->response_type & 0x7F;
        if ((type == XCB_UNMAP_NOTIFY &&
             reinterpret_cast<xcb_unmap_notify_event_t *>(event.get())->window == frame) ||
            (type == XCB_DESTROY_NOTIFY &&
             reinterpret_cast<xcb_destroy_notify_event_t *>(event.get())->window == frame))
            break;
    }
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t *rest = xcb_poll_for_event(x))
        std::free(rest);
    return ms;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS NAME COMMAND [ARGS...] [-- NAME COMMAND...]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Entry> entries(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            entries.emplace_back();
            continue;
        }
        if (entries.back().name.empty())
            entries.back().name = argv[i];
        else
            entries.back().argv.push_back(argv[i]);
    }
    for (Entry &entry : entries)
        entry.argv.push_back(nullptr);

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    // One start each to warm the caches, then the measured rounds, interleaved.
    for (Entry &entry : entries)
        StartOnce(x, entry);
    for (int r = 0; r < rounds; ++r)
        for (Entry &entry : entries)
            if (const double ms = StartOnce(x, entry); ms >= 0)
                entry.ms.push_back(ms);

    // The fastest start too: on a busy machine it moves less than the median.
    std::map<std::string, std::pair<double, double>> figures;
    for (const Entry &entry : entries)
        figures[entry.name] = {
            Median(entry.ms),
            entry.ms.empty() ? 0 : *std::min_element(entry.ms.begin(), entry.ms.end())};
    for (const Entry &entry : entries) {
        const auto [median, fastest] = figures[entry.name];
        std::printf("%-18s median %7.1f ms, fastest %7.1f ms over %zu starts", entry.name.c_str(),
                    median, fastest, entry.ms.size());
        if (auto bare = figures.find("bare-" + entry.name); bare != figures.end())
            std::printf("   %.2fx the bare program (fastest %.2fx)", median / bare->second.first,
                        fastest / bare->second.second);
        std::printf("\n");
    }
    xcb_disconnect(x);
    return 0;
}
