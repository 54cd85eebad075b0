// The one set of services the news's action rules ask of the modules above them, and putting its
// defaults back.
#include "code/news/news_services.h"

NEWS_SERVICES news_services;

void news_services_reset() { news_services = NEWS_SERVICES{}; }
