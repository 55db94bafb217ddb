/*
 * Holds the pointer to the registered social service; it starts at a built-in default and returns
 * to it on null, so callers always get an object.
 */
#include "answers/SocialAnswerServices.h"

namespace qx::network {

namespace {
ISocialAnswerServices g_nullSocial;
ISocialAnswerServices* g_social = &g_nullSocial;
}  // namespace

ISocialAnswerServices& SocialAnswerServices() { return *g_social; }
void SetSocialAnswerServices(ISocialAnswerServices* services) {
  g_social = services != nullptr ? services : &g_nullSocial;
}
bool SocialAnswerServicesRegistered() { return g_social != &g_nullSocial; }

}  // namespace qx::network
