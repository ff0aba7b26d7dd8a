// The download module, tavimo-ftp.so: the FTP client over libcurl, loaded when a download
// starts.
#include "CurlFtpClient.h"

extern "C" __attribute__((visibility("default"))) tavimo::FtpClient* tavimo_new_ftp_client() {
    return new tavimo::CurlFtpClient;
}
