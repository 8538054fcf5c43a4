/* The GnuTLS names that Debian 11's static libmicrohttpd refers to, for the portable build, which
 * links that library without any TLS library (tools/portable-build.sh). The program never asks
 * libmicrohttpd for HTTPS, and without it the library calls none of these but
 * gnutls_global_init and gnutls_global_deinit, at its start and end. Every other one ends the
 * program: a call would mean that a TLS session was started, which this build cannot serve.
 * The functions are defined without their parameters, which the ones that end the program never
 * read. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>

static void tls_unused(const char* name) {
    fprintf(stderr, "vl-gpu-miner: %s called: this build has no TLS\n", name);
    abort();
}

int gnutls_global_init(void) {
    return 0;
}

void gnutls_global_deinit(void) {}

static void* unused_malloc(size_t size) {
    (void)size;
    tls_unused("gnutls_malloc");
    return NULL;
}

/* A variable in GnuTLS: the allocator it exports. */
void* (*gnutls_malloc)(size_t) = unused_malloc;

#define UNUSED(name) \
    void name(void) { tls_unused(#name); }

UNUSED(gnutls_bye)
UNUSED(gnutls_certificate_allocate_credentials)
UNUSED(gnutls_certificate_free_credentials)
UNUSED(gnutls_certificate_server_set_request)
UNUSED(gnutls_certificate_set_dh_params)
UNUSED(gnutls_certificate_set_retrieve_function2)
UNUSED(gnutls_certificate_set_retrieve_function3)
UNUSED(gnutls_certificate_set_x509_key_mem)
UNUSED(gnutls_certificate_set_x509_key_mem2)
UNUSED(gnutls_certificate_set_x509_trust_mem)
UNUSED(gnutls_cipher_get)
UNUSED(gnutls_credentials_set)
UNUSED(gnutls_deinit)
UNUSED(gnutls_dh_params_deinit)
UNUSED(gnutls_dh_params_import_pkcs3)
UNUSED(gnutls_dh_params_init)
UNUSED(gnutls_handshake)
UNUSED(gnutls_init)
UNUSED(gnutls_priority_deinit)
UNUSED(gnutls_priority_init)
UNUSED(gnutls_priority_set)
UNUSED(gnutls_protocol_get_version)
UNUSED(gnutls_psk_allocate_server_credentials)
UNUSED(gnutls_psk_free_server_credentials)
UNUSED(gnutls_psk_set_server_credentials_function)
UNUSED(gnutls_record_check_pending)
UNUSED(gnutls_record_get_direction)
UNUSED(gnutls_record_recv)
UNUSED(gnutls_record_send)
UNUSED(gnutls_session_get_ptr)
UNUSED(gnutls_session_set_ptr)
UNUSED(gnutls_strerror)
UNUSED(gnutls_transport_set_int2)
