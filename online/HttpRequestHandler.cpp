#include "online/HttpRequestHandler.hpp"

// The requests' bodies and transport come with the backend client itself.
void HttpRequestHandler::addHttpRequest(VEXEL_HTTP_STATE, HttpRequestCallback*, const std::string&, ExtraData*) {}

DISHWOLD_COMPONENT(HttpRequestHandler);
