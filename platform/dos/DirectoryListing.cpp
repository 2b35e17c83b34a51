#include "DirectoryListing.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <map>
#include <optional>
#include <utility>

#include "../MachineState.h"

namespace Platform {

namespace {

// File systems keep times as coarse as two seconds: a directory changed within that time of
// its read may change again without its change time moving.
constexpr std::time_t CoarseTime = 2;

// What the machine knows of one directory: its last listing and every alias it handed out.
struct Known {
  std::shared_ptr<const Listing> listing;
  AliasHistory aliases;
};

struct ListingTable {
  std::optional<unsigned> generation;  // the power-on the table belongs to
  std::map<std::pair<dev_t, ino_t>, Known> directories;
};

ListingTable& Table() {
  static ListingTable table;
  if (table.generation != State().generation) {
    table.generation = State().generation;
    table.directories.clear();
  }
  return table;
}

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The birth time of the directory open at fd, where the host's file system keeps one.
std::optional<timespec> BirthOf(int fd) {
  struct statx stx;
  if (statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &stx) != 0 || !(stx.stx_mask & STATX_BTIME))
    return std::nullopt;
  return timespec{static_cast<std::time_t>(stx.stx_btime.tv_sec),
                  static_cast<long>(stx.stx_btime.tv_nsec)};
}

// The same directory as the one listed: not another made since in its place.
bool SameDirectory(const Listing& listing, const std::optional<timespec>& birth) {
  return !listing.birth || !birth || SameTime(*listing.birth, *birth);
}

// The change time, not the modification time: user space can put the latter back (as rsync -t,
// cp -p and tar do after renaming or adding entries), but every change sets the former to now.
bool Unchanged(const Listing& listing, const struct stat& st) {
  return listing.settled && st.st_nlink > 0 && listing.device == st.st_dev &&
         listing.inode == st.st_ino && SameTime(listing.ctime, st.st_ctim);
}

PreviousNames NamesOf(const Listing& listing) {
  PreviousNames names;
  names.reserve(listing.entries.size());
  for (const NamedEntry& e : listing.entries) names.emplace(listing.Host(e), e.dos);
  return names;
}

std::shared_ptr<const Listing> Read(int fd, const struct stat& st,
                                    const std::optional<timespec>& birth, const Listing* previous,
                                    AliasHistory& aliases) {
  timespec start;
  clock_gettime(CLOCK_REALTIME, &start);
  auto listing = std::make_shared<Listing>();
  ReadHostNames(fd, listing->names);  // on an error, what was read before it
  if (previous) {
    const PreviousNames before = NamesOf(*previous);
    listing->entries = NameListing(listing->names, &before, &aliases);
  } else {
    listing->entries = NameListing(listing->names, nullptr, &aliases);
  }
  listing->device = st.st_dev;
  listing->inode = st.st_ino;
  listing->birth = birth;
  listing->ctime = st.st_ctim;
  listing->settled = st.st_ctim.tv_sec + CoarseTime < start.tv_sec;
  return listing;
}

}  // namespace

std::shared_ptr<const Listing> ListDirectory(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return nullptr;
  const std::optional<timespec> birth = BirthOf(fd);
  Known& known = Table().directories[{st.st_dev, st.st_ino}];
  if (known.listing && !SameDirectory(*known.listing, birth)) known = Known{};
  if (!known.listing || !Unchanged(*known.listing, st))
    known.listing = Read(fd, st, birth, known.listing.get(), known.aliases);
  return known.listing;
}

bool IsCurrent(const Listing& listing, int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && Unchanged(listing, st) && SameDirectory(listing, BirthOf(fd));
}

}  // namespace Platform
