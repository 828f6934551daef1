/*
 * Lowers the process's address-space limit and later judges, from the pages mapped at that moment,
 * whether the process came close to it. The cap returned when it is set is the figure to pass to
 * the later check. That check uses plain system calls and a stack buffer, so an abort handler can
 * run it.
 */
#include "memory_cap.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace quorvella {
namespace {

// The address space the process uses now, from /proc; signal-safe.
long MappedMegabytes() {
  int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char text[64];
  ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return -1;
  long pages = 0;
  for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) pages = pages * 10 + (text[i] - '0');
  // With 4096-byte pages, 51200 pages are 51200 * 4 / 1024 = 200 MB.
  return pages * (::sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

}  // namespace

int CapAddressSpace(int megabytes) {
  rlim_t bytes = static_cast<rlim_t>(megabytes) << 20;
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) != 0) return megabytes;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < bytes) bytes = limit.rlim_cur;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < bytes) bytes = limit.rlim_max;
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_AS, &limit);
  return static_cast<int>(bytes >> 20);
}

int CapAddressSpaceAndCatchAbort(int megabytes, void (*on_abort)(int)) {
  const int cap = CapAddressSpace(megabytes);
  struct sigaction action {};
  action.sa_handler = on_abort;
  sigemptyset(&action.sa_mask);
  // The default action is back once the handler starts, so a second abort ends the process.
  action.sa_flags = SA_RESETHAND;
  ::sigaction(SIGABRT, &action, nullptr);
  return cap;
}

bool NearMemoryCap(int cap_megabytes) {
  long used = MappedMegabytes();
  // A failed reading (-1) counts as not near.
  return used >= 0 && used * 2 >= cap_megabytes;
}

}  // namespace quorvella
