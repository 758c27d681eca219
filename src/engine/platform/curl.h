// libcurl, loaded when a download first needs it. With the libraries that it brings along it would
// otherwise add six megabytes and a wait to every start.
#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

#include "engine/core/error.h"

class Curl {
  template <class Function>
  Function* Find(const char* name) const {
    void* function = library_ ? dlsym(library_, name) : nullptr;
    if (!function) throw Error("libcurl is missing or too old");
    return reinterpret_cast<Function*>(function);
  }

  void* library_ = dlopen("libcurl.so.4", RTLD_NOW);

 public:
  // Raises an error when the library is missing.
  static const Curl& Get() {
    static const Curl curl;
    return curl;
  }

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name of a member.
#define CURL_FUNCTION(name) decltype(&curl_##name) name = Find<decltype(curl_##name)>("curl_" #name)
  CURL_FUNCTION(easy_init);
  CURL_FUNCTION(easy_setopt);
  CURL_FUNCTION(easy_strerror);
  CURL_FUNCTION(easy_cleanup);
  CURL_FUNCTION(multi_init);
  CURL_FUNCTION(multi_add_handle);
  CURL_FUNCTION(multi_perform);
  CURL_FUNCTION(multi_poll);
  CURL_FUNCTION(multi_wakeup);
  CURL_FUNCTION(multi_info_read);
  CURL_FUNCTION(multi_remove_handle);
  CURL_FUNCTION(multi_cleanup);
#undef CURL_FUNCTION
};
