// A library holding only the first of the libwebsockets functions the browser calls and one
// past the middle, for LwsApiTest: one that loads but is not whole.
extern "C" int lws_add_http_common_headers() {
  return 0;
}
extern "C" int lws_get_context() {
  return 0;
}
