// A static file server for the browser build, on loopback only, with the headers a threaded
// emscripten program needs: cross-origin isolation (COOP same-origin + COEP require-corp), without
// which the browser gives no SharedArrayBuffer. Node's standard library only.
//
//   node tools/web/serve.mjs ROOT [--port N] [--content SERVER DIR]
//
// prints its address (http://127.0.0.1:PORT/) first. With --content it also starts the game's content
// server (SERVER, on DIR) on a port of its own and serves it under /cdn/ on the same origin, its feeds
// naming this server's address, so the page reads them as its own.
//
// Also imported by the probe's and the tests' runners: startServer(root, port, log, options) resolves to
// { server, url, close }; options.content = { server, folder } as --content, options.routes = { prefix:
// handler(request, response) } for answers of a test's own, options.isolation = false for a server that
// leaves out COOP and COEP.
import { spawn } from 'node:child_process';
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { createServer, request as httpRequest } from 'node:http';
import { createInterface } from 'node:readline';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
};

const COMMON_HEADERS = {
  'Cross-Origin-Resource-Policy': 'same-origin',
  'X-Content-Type-Options': 'nosniff',
  'Cache-Control': 'no-cache',
};
const ISOLATION_HEADERS = {
  ...COMMON_HEADERS,
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
};

function isInside(root, file) {
  const relative = path.relative(root, file);
  return relative === '' || (!relative.startsWith('..') && !path.isAbsolute(relative));
}

// The file a request path names below root, or null. Symbolic links are followed only when they
// stay inside root; a folder serves its index.html.
async function resolveFile(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  let file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  if (!isInside(root, file)) return null;
  try {
    file = await realpath(file);
    if (!isInside(root, file)) return null;
    let info = await stat(file);
    if (info.isDirectory()) {
      file = await realpath(path.join(file, 'index.html'));
      if (!isInside(root, file)) return null;
      info = await stat(file);
    }
    return info.isFile() ? { file, size: info.size } : null;
  } catch {
    return null;
  }
}

function send(response, status, text, headers = ISOLATION_HEADERS) {
  response.writeHead(status, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text + '\n');
}

const CONTENT_PREFIX = '/cdn/';

// Starts the content server with its feeds naming `base`; resolves to the child and its own address.
function startContentServer({ server, folder }, base) {
  return new Promise((resolve, reject) => {
    const child = spawn(server, ['--feed-base', base + CONTENT_PREFIX.slice(1) + 'html5-common/', folder], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    child.once('error', reject);
    child.once('exit', (status) => reject(new Error(`the content server ended (${status})`)));
    const lines = createInterface({ input: child.stdout });
    lines.once('line', (line) => {
      const address = new URL(line);
      lines.on('line', () => {});  // its request log, not needed here
      resolve({ child, host: address.hostname, port: Number(address.port) });
    });
  });
}

// Hands a request on to the content server and its answer back, with this server's headers.
function proxy(request, response, content, baseHeaders) {
  const forwarded = httpRequest(
    { host: content.host, port: content.port, method: request.method, path: request.url },
    (answer) => {
      const headers = { ...baseHeaders };
      for (const name of ['content-type', 'content-length']) {
        if (answer.headers[name] !== undefined) headers[name] = answer.headers[name];
      }
      response.writeHead(answer.statusCode ?? 502, headers);
      answer.pipe(response);
    },
  );
  forwarded.on('error', () => send(response, 502, 'the content server did not answer', baseHeaders));
  forwarded.end();
}

export { ISOLATION_HEADERS };

export async function startServer(rootFolder, port = 0, log = () => {}, options = {}) {
  const root = await realpath(rootFolder);
  const routes = Object.entries(options.routes ?? {});
  const headers = options.isolation === false ? COMMON_HEADERS : ISOLATION_HEADERS;
  let content = null;
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.setHeader('Allow', 'GET, HEAD');
      return send(response, 405, 'method not allowed', headers);
    }
    const urlPath = (request.url ?? '/').split('?')[0].split('#')[0];
    const route = routes.find(([prefix]) => urlPath.startsWith(prefix));
    if (route) return route[1](request, response);
    if (content && urlPath.startsWith(CONTENT_PREFIX)) {
      log(`${request.method} ${urlPath} (content)`);
      return proxy(request, response, content, headers);
    }
    const found = await resolveFile(root, urlPath);
    log(`${request.method} ${urlPath} ${found ? 200 : 404}`);
    if (!found) return send(response, 404, 'not found', headers);
    const type = MIME_TYPES[path.extname(found.file).toLowerCase()] ?? 'application/octet-stream';
    response.writeHead(200, { ...headers, 'Content-Type': type, 'Content-Length': found.size });
    if (request.method === 'HEAD') return response.end();
    createReadStream(found.file)
      .on('error', () => response.destroy())
      .pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  if (options.content) {
    try {
      content = await startContentServer(options.content, url);
    } catch (error) {
      server.close();
      throw error;
    }
    content.child.removeAllListeners('exit');
  }
  // The content server goes with this process, however it ends short of a signal's kill.
  const stopContent = () => content?.child.kill('SIGTERM');
  process.once('exit', stopContent);
  const close = () => {
    process.removeListener('exit', stopContent);
    stopContent();
    server.close();
    server.closeAllConnections?.();
  };
  return { server, url, close };
}

async function main(args) {
  let root = null;
  let port = 0;
  let content;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port' && /^\d+$/.test(args[i + 1] ?? '')) {
      port = Number(args[++i]);
    } else if (args[i] === '--content' && args[i + 2] !== undefined) {
      content = { server: args[i + 1], folder: args[i + 2] };
      i += 2;
    } else if (!args[i].startsWith('--') && root === null) {
      root = args[i];
    } else {
      throw new Error(`unexpected argument ${args[i]}`);
    }
  }
  if (root === null) throw new Error('usage: serve.mjs ROOT [--port N] [--content SERVER DIR]');
  const { url, close } = await startServer(root, port, (line) => console.log(line), { content });
  console.log(url);
  const stop = () => {
    close();
    process.exit(0);
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(`serve: ${error.message}`);
    process.exit(2);
  });
}
