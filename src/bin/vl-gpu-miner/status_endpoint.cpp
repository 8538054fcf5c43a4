#include "bin/vl-gpu-miner/status_endpoint.h"

#include <string>

#include "pool/listen.h"

namespace vl {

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
    auto started = ApiServer::start(std::move(*socket), status,
                                    ApiIdentity{VL_VERSION, std::string(MINER_AGENT)});
    if (!started) {
        return Error{"FATAL: --api " + format_api_address(*config.api) + ": " +
                     started.error().message};
    }
    return started;
}

}  // namespace vl
