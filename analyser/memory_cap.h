#pragma once
// The whole process's address space, capped: runaway atoms, clauses or
// strings of a grammar end at the cap instead of taking the machine's
// memory. The engine meets a refused allocation with a fatal error (it
// halts or aborts), so the process's handlers ask NearMemoryCap() whether
// that is what happened.

namespace quorvella {

// Sets the cap at the lower of `megabytes` and what the process was given;
// returns the cap in megabytes.
int CapAddressSpace(int megabytes);

// CapAddressSpace, and `on_abort` run once if the process aborts (the
// engine's answer to a refused allocation); returns the cap in megabytes.
int CapAddressSpaceAndCatchAbort(int megabytes, void (*on_abort)(int));

// Whether the process has used at least half of `cap_megabytes`: an
// allocation of the engine, which doubles its areas, may then have been
// refused. Async-signal-safe.
bool NearMemoryCap(int cap_megabytes);

}  // namespace quorvella
