// A static server for dist/web on this machine only:
//   node serve.mjs DIR [PORT]     (PORT 0 or none: a free port)
// Prints the address once it listens. No caching headers of its own: the page's
// service worker keeps the files for offline play. A file's .br or .gz copy, made
// by the build, goes out in its place to a browser that takes it. A page's
// Content-Security-Policy goes out as a header too, with frame-ancestors, which its
// meta tag cannot carry.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 0);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.png': 'image/png', '.ico': 'image/x-icon',
  '.wav': 'audio/wav', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=windows-1252',
};

const server = http.createServer((request, response) => {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch (error) {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const accepted = String(request.headers['accept-encoding'] || '');
    let sent = file;
    let encoding = null;
    for (const [name, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (new RegExp(`\\b${name}\\b`).test(accepted) && fs.existsSync(file + suffix)) {
        sent = file + suffix;
        encoding = name;
        break;
      }
    }
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': encoding ? fs.statSync(sent).size : stat.size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    if (path.extname(file) === '.html') {
      const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/
        .exec(fs.readFileSync(file, 'utf8'));
      headers['Content-Security-Policy'] = `${policy ? `${policy[1]}; ` : ''}frame-ancestors 'none'`;
    }
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    fs.createReadStream(sent).pipe(response);
  });
});

// A port already taken gives way to a free one.
server.on('error', (error) => {
  if (error.code === 'EADDRINUSE' && port !== 0) {
    console.error(`port ${port} is taken; using a free one`);
    server.listen(0, '127.0.0.1');
    return;
  }
  throw error;
});
server.on('listening', () => {
  console.log(`Tarnwick is served at http://localhost:${server.address().port}/`);
});
server.listen(port, '127.0.0.1');
