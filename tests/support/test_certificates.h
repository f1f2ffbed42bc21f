#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/quiet_program.h"
#include "support/temp_folder.h"

namespace test_support {

/// Certificates made for a test by the openssl program, in a folder of their own: a certificate
/// authority and a server certificate it signed for "localhost" alone, and one that signed itself for
/// "localhost" and 127.0.0.1. made() is false where the program is not installed.
class TestCertificates {
public:
    TestCertificates() {
        const std::filesystem::path extensions = m_folder / "server.ext";
        std::ofstream(extensions) << "subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n";
        m_made = std::filesystem::exists(kOpenSsl) &&
                 Run({"req", "-x509", "-nodes", "-days", "2", "-subj", "/CN=Pello test authority", "-addext",
                      "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign",
                      "-keyout", Path("authority.key"), "-out", authority().string()}) &&
                 Run({"req", "-nodes", "-subj", "/CN=localhost", "-keyout", serverKey().string(), "-out",
                      Path("server.csr")}) &&
                 Run({"x509", "-req", "-days", "2", "-set_serial", "2", "-in", Path("server.csr"), "-CA",
                      authority().string(), "-CAkey", Path("authority.key"), "-extfile", extensions.string(),
                      "-out", server().string()}) &&
                 Run({"req", "-x509", "-nodes", "-days", "2", "-subj", "/CN=localhost", "-addext",
                      "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", selfSignedKey().string(),
                      "-out", selfSigned().string()});
    }

    bool made() const { return m_made; }
    std::filesystem::path authority() const { return m_folder / "authority.pem"; }
    std::filesystem::path server() const { return m_folder / "server.pem"; }
    std::filesystem::path serverKey() const { return m_folder / "server.key"; }
    std::filesystem::path selfSigned() const { return m_folder / "self.pem"; }
    std::filesystem::path selfSignedKey() const { return m_folder / "self.key"; }

private:
    static constexpr const char* kOpenSsl = "/usr/bin/openssl";

    std::string Path(const char* name) const { return (m_folder / name).string(); }
    // Keys on the P-256 curve: made at once, where RSA keys take a while.
    static bool Run(std::vector<std::string> args) {
        if (args[0] == "req") {
            args.insert(args.begin() + 1, {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"});
        }
        args.insert(args.begin(), kOpenSsl);
        const int status = RunQuietly(std::move(args));
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    TempFolder m_folder;
    bool m_made = false;
};

}  // namespace test_support
