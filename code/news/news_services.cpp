#include "code/news/news_services.h"

NEWS_SERVICES news_services;

void news_services_reset() { news_services = NEWS_SERVICES{}; }
