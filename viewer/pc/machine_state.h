// The machine's own state, shared by its services; not for programs or
// front ends.
#pragma once
#include <cstdint>

#include "console.h"
#include "machine.h"
#include "poll_pacing.h"

namespace pc::state {

Console& console();  // the powered-on console; aborts when the PC is off
const MachineOptions& options();
uint64_t start_ms();  // the console's clock when the PC was powered on
PollPacing& poll_pacing();  // the waits of int 16h 01h, new at each power-on

}  // namespace pc::state

namespace dos::detail {

void reset_heap(size_t limit);
void close_all_streams();  // flushes and closes every stream still open

}  // namespace dos::detail
