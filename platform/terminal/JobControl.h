// Job control as a terminal program keeps it: a job in the background leaves the terminal to
// the foreground one.
#pragma once

namespace Platform::Terminal {

// True while another job of the session is the terminal's foreground one. A terminal that has
// gone, or that is not this process's controlling terminal, belongs to no other job.
bool InBackground(int fd);

// Stops the job as the kernel stops one that touches its terminal from the background (SIGTTOU
// to the whole job), unless SIGTTOU is ignored or blocked. The stop may not happen even so (the
// kernel discards it for a job the shell has left behind): the caller looks again.
void StopAsBackgroundJob();

}  // namespace Platform::Terminal
