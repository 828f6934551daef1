Não foi possível ler a consulta consulta.pl: o arquivo não existe.
