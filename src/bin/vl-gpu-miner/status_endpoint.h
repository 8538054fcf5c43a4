#pragma once

#include <memory>
#include <optional>

#include "api/api_server.h"
#include "bin/vl-gpu-miner/command_line.h"
#include "base/file_descriptor.h"
#include "model/miner_status.h"
#include "base/result.h"

namespace vl {

// The --api port, taken before any card is opened so that a port in use ends start-up at once
// instead of after the cards' self-checks. None without --api; the Error is the whole "FATAL:"
// text.
Result<std::optional<FileDescriptor>> take_api_port(const MinerConfig& config);

// Serves the status on the port taken; nullptr without one. Lives as long as the process.
Result<std::unique_ptr<ApiServer>> start_status_endpoint(std::optional<FileDescriptor> socket,
                                                         const MinerStatus& status,
                                                         const MinerConfig& config);

}  // namespace vl
