#include "bin/vl-gpu-miner/status_endpoint.h"

#include <limits.h>
#include <unistd.h>

#include <string>

#include "api/host_check.h"
#include "net/listen.h"

namespace vl {
namespace {

// The names the endpoint answers to: --api-hosts', or else the machine's host name where
// another machine can reach it.
HostPolicy host_policy(const MinerConfig& config) {
    HostPolicy policy{config.api->host, {}};
    if (config.api_hosts) {
        policy.names = *config.api_hosts;
    } else if (!is_loopback_address(config.api->host)) {
        char name[HOST_NAME_MAX + 1] = {};
        if (::gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') {
            policy.names.emplace_back(name);
        }
    }
    return policy;
}

}  // namespace

Result<std::optional<FileDescriptor>> take_api_port(const MinerConfig& config) {
    if (!config.api) return std::optional<FileDescriptor>();
    auto listening = listen_tcp(config.api->host, config.api->port);
    if (!listening) return Error{"FATAL: --api cannot listen on " + listening.error().message};
    return std::optional<FileDescriptor>(std::move(listening).value());
}

Result<std::unique_ptr<ApiServer>> start_status_endpoint(std::optional<FileDescriptor> socket,
                                                         const MinerStatus& status,
                                                         const MinerConfig& config) {
    if (!socket) return std::unique_ptr<ApiServer>();
    auto started =
        ApiServer::start(std::move(*socket), status,
                         ApiIdentity{VL_VERSION, std::string(MINER_AGENT)}, host_policy(config));
    if (!started) {
        return Error{"FATAL: --api " + format_api_address(*config.api) + ": " +
                     started.error().message};
    }
    return started;
}

}  // namespace vl
