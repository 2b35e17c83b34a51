// libwebsockets as the browser back end calls it, loaded the first time a server starts. A
// program that links the browser but runs on the terminal then never loads it nor what it
// brings (OpenSSL, libcap, zlib), which would nearly double its start-up.
#pragma once

#include <libwebsockets.h>

#include <span>
#include <string>

namespace Platform::Browser {

// Every libwebsockets function the back end calls; lws_callback_http_dummy also goes into the
// protocol table, by its address in the loaded library.
#define VRK_LWS_FUNCTIONS(X)        \
  X(lws_add_http_common_headers)    \
  X(lws_add_http_header_by_name)    \
  X(lws_adopt_descriptor_vhost)     \
  X(lws_callback_http_dummy)        \
  X(lws_callback_on_writable)       \
  X(lws_context_destroy)            \
  X(lws_context_user)               \
  X(lws_create_context)             \
  X(lws_finalize_write_http_header) \
  X(lws_get_context)                \
  X(lws_get_urlarg_by_name)         \
  X(lws_get_vhost_by_name)          \
  X(lws_get_vhost_listen_port)      \
  X(lws_hdr_copy)                   \
  X(lws_http_transaction_completed) \
  X(lws_is_final_fragment)          \
  X(lws_remaining_packet_payload)   \
  X(lws_return_http_status)         \
  X(lws_service)                    \
  X(lws_set_log_level)              \
  X(lws_set_timeout)                \
  X(lws_write)

struct LwsApi {
#define VRK_LWS_POINTER(name) decltype(&::name) name = nullptr;
  VRK_LWS_FUNCTIONS(VRK_LWS_POINTER)
#undef VRK_LWS_POINTER
};

// The functions from the first of libraries that loads, or the one line saying why there are
// none: every pointer is set when error is empty, and none may be called otherwise.
struct LoadedLws {
  LwsApi api;
  std::string error;
};
LoadedLws LoadLws(std::span<const char* const> libraries);

// The functions, libwebsockets loaded by its run-time name on the first call. Throws
// std::runtime_error naming the library and its Debian package when it cannot be loaded.
const LwsApi& Lws();

}  // namespace Platform::Browser
